#include "support/journey/Journey.h"
#include "ui/panels/base/Canvases.h"

#include <QRegularExpression>

namespace kestrova {

/// Creates every template of the build on its own, without data and without a connection. Any QML warning fails it.
class TemplatesTest : public Journey, public testing::WithParamInterface<QLocale::Language>
{
protected:
    void Show(const QString& name)
    {
        AddCanvases();
        // A scene that wakes would start the whole game.
        const bool isScene = name.endsWith("Scene");
        QQuickItem* item = Templates::Instance()->Create(name, BaseCanvas::Instance(),
                                                         isScene ? QVariantMap{{"visible", false}} : QVariantMap());
        if (item->width() == 0)
            item->setWidth(Stage::CanvasWidth);
        Shot(Format("template-{0}-{1}", name, QLocale::languageToCode(GetParam())), 300ms);
    }
};

TEST_P(TemplatesTest, EveryTemplateLoadsWithAllItsTexts)
{
    phoneLanguage = GetParam();
    Assemble();
    for (const QString& name : Templates::Instance()->Names()) {
        SCOPED_TRACE(name.toStdString());
        log.clear();
        EXPECT_NO_THROW(Show(name));
        EXPECT_THAT(log.filter(QRegularExpression("^Key not exists!! Key : .")), testing::IsEmpty());
        Stage::Instance()->Clear();
    }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, TemplatesTest, testing::Values(QLocale::Turkish, QLocale::English));

} // namespace kestrova
