#pragma once

#include "core/Async.h"
#include "engine/controls/Controls.h"
#include "ui/panels/animation/EnableActionDefaultToTarget.h"
#include "ui/panels/base/InnerPanel.h"
#include "ui/panels/data/DropdownPanelData.h"

namespace kestrova {

/// The sheet that lists a dropdown's options. The kinds with long lists can be searched.
class PanelDropdown : public InnerPanel
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(QQuickItem, optionsContent)
    FIELD(ScrollView, scroll)
    FIELD(Button, btnOuter)
    FIELD(Button, btnCancelSelection)
    FIELD(InputField, iFFilter)
    FIELD(EnableActionDefaultToTarget, slide)
    // For the look, which takes its full height before the rows come.
    STATE(int, optionCount, OptionCount, 0)
    STATE(bool, nothingShown, NothingShown, false)
    STATE(QString, titleKey, TitleKey, QString())

public:
    using VariantType = PanelDropdownType;

    /// The key whose row is marked. Set it before the options.
    void SetValue(const QString& key) { _value = key; }
    void SetOptions(DropdownOptions options);
    /// Slides out, and then goes.
    void DeActivate() override;

    Event<QString> Selected;

protected:
    void Initialize() override;
    void Registration() override;

private:
    PanelDropdownType Type() const { return PanelDropdownType(Variant()); }
    DropdownOptions Filtered() const;
    Task<> Render();
    void AddRow(const QString& key, const QString& text);
    void Choose(const QString& key);

    QString _value;
    DropdownOptions _options;
    CancellationSource _rendering;
    bool _closing = false;
};

} // namespace kestrova
