#pragma once

#include "engine/controls/Controls.h"
#include "foundation/language/Language.h"
#include "support/ui/UiRig.h"
#include "ui/dialogs/Dialog.h"
#include "ui/panels/base/Canvases.h"
#include "ui/panels/navigation/PanelService.h"
#include "ui/widgets/background/BackgroundManager.h"

namespace kestrova {

/// A UiRig in Turkish, over the background, that makes widgets from scraps of QML.
class WidgetRig : public UiRig
{
public:
    WidgetRig()
    {
        Speak(AvailableLanguages::Turkish);
        AddBackground();
    }

    static void Speak(AvailableLanguages language) { Language::Instance()->SetLangTextsWithFile(language); }

    /// Creates `qml` on the base canvas and gives the first T in it.
    template <class T>
    T& Make(const QByteArray& qml)
    {
        const QString name = Format("Scrap{0}", ++_scraps);
        Templates::Instance()->Add(name, "import QtQuick\nimport Kestrova.Engine\nimport Kestrova.Ui\n" + qml);
        QQuickItem* root = Templates::Instance()->Create(name, BaseCanvas::Instance());
        return Require(FindBelow<T>(root, true).value(0), "The widget");
    }

    template <class T>
    T& Show(int variant = 0)
    {
        return Require(PanelService::CreateDialog<T>(variant), "The dialog");
    }

    /// Runs `show` and takes a picture in each language, Turkish last.
    void InBothLanguages(const QString& name, const std::function<void()>& show)
    {
        for (const auto language : {AvailableLanguages::English, AvailableLanguages::Turkish}) {
            Dialog::DestroyAll();
            Speak(language);
            show();
            Shot(name + (Language::IsTurkish() ? "-tr" : "-en"));
        }
    }

    /// Collects what `event` is raised with.
    template <class T>
    QList<T>& Record(Event<T>& event)
    {
        const auto values = std::make_shared<QList<T>>();
        event.Subscribe(&owner, [values](const T& value) { values->append(value); });
        _records.push_back(values);
        return *values;
    }

private:
    int _scraps = 0;
    std::vector<std::shared_ptr<void>> _records;
};

} // namespace kestrova
