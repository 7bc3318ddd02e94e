#pragma once

#include "engine/controls/Button.h"
#include "ui/panels/base/BaseView.h"
#include "ui/panels/data/DropdownPanelData.h"

namespace kestrova {

/// A field that shows one of several options and opens the list of them when tapped. Set its options, then Select().
class ViewDropdown : public BaseView
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Button, btn)
    STATE(QString, text, ShownText, QString())
    STATE(QString, txtLabel, TxtLabel, QString())
    /// A disabled field neither opens its list nor takes a choice from one that is open.
    STATE(bool, disabled, Disabled, false)

public:
    PanelDropdownType Type() const { return _type; }
    void SetType(PanelDropdownType type) { _type = type; }
    const DropdownOptions& Options() const { return _options; }
    void SetOptions(DropdownOptions options) { _options = std::move(options); }
    Button* Btn() const { return btn; }

    QString Value() const { return _value; }
    /// Stores `key` and, if it is empty or an option, shows it and raises Selected.
    void Select(const QString& key);
    /// Only stores `key`.
    void SetValue(const QString& key) { _value = key; }
    /// Only shows the option `key`. Fails if there is none.
    void SetText(const QString& key);

    /// What stands for an option in the field and in the list: a play-off week's name, or else `text`.
    static QString TextOf(PanelDropdownType type, const QString& key, const QString& text);

    Event<QString> Selected;

protected:
    void Registration() override;

private:
    void OpenList();

    PanelDropdownType _type = PanelDropdownType::Default;
    DropdownOptions _options;
    QString _value;
};

} // namespace kestrova
