#include "support/journey/Journey.h"
#include "ui/panels/base/Canvases.h"
#include "ui/panels/data/DropdownPanelData.h"

#include <QDirIterator>
#include <QRegularExpression>

namespace kestrova {

/// Creates every template of the build on its own, without data and without a connection. Any QML warning fails it.
class TemplatesTest : public Journey, public testing::WithParamInterface<QLocale::Language>
{
protected:
    /// The variants of the two standard dialogs are shown by DialogTest.
    static int VariantCount(const QString& name)
    {
        static const QHash<QString, int> counts{{"DialogHowToAndRules", 3},
                                                {"DialogUsernameChanging", 2},
                                                {"DialogWatchAndWinView", 3},
                                                {"NewDialogViRivoEarnedBudgetasas", 2},
                                                {"PanelDropdown", int(EnumValues<PanelDropdownType>().size())},
                                                {"PanelTutorialWebview", 7},
                                                {"ScrollSwipe", 5},
                                                {"StandardJokerItem", 2},
                                                {"StoreInfoLine", 2},
                                                {"ViewDropdownOption", 3}};
        return counts.value(name, 1);
    }

    void Show(const QString& name, int variant)
    {
        AddCanvases();
        QVariantMap properties;
        // A scene that wakes would start the whole game.
        if (name.endsWith("Scene"))
            properties["visible"] = false;
        if (variant > 0)
            properties["variant"] = variant;
        QQuickItem* item = Templates::Instance()->Create(name, BaseCanvas::Instance(), properties);
        if (item->width() == 0)
            item->setWidth(Stage::CanvasWidth);
        Shot(Format("template-{0}-{1}-{2}", name, variant, QLocale::languageToCode(GetParam())), 300ms);
    }
};

TEST_P(TemplatesTest, EveryTemplateLoadsWithAllItsTexts)
{
    phoneLanguage = GetParam();
    Assemble();
    for (const QString& name : Templates::Instance()->Names()) {
        for (int variant = 0; variant < VariantCount(name); ++variant) {
            SCOPED_TRACE(Format("{0} {1}", name, variant).toStdString());
            log.clear();
            EXPECT_NO_THROW(Show(name, variant));
            EXPECT_THAT(log.filter(QRegularExpression("^Key not exists!! Key : .")), testing::IsEmpty());
            Stage::Instance()->Clear();
        }
    }
}

using TemplateIndexTest = Journey;

// The index walks the resources by their folders' listings; Qt's own iterator, slow as it is, says what it must find.
TEST_F(TemplateIndexTest, NamesEveryTemplateAmongTheResources)
{
    Assemble();
    QStringList found;
    for (QDirIterator file(":/qt/qml/Kestrova", QDir::Files, QDirIterator::Subdirectories); file.hasNext();)
        if (const QString name = QFileInfo(file.next()).fileName(); name.endsWith("Template.qml"))
            found.append(name.chopped(int(qstrlen("Template.qml"))));
    found.sort();
    EXPECT_GT(found.size(), 100);
    EXPECT_EQ(Templates::Instance()->Names(), found);
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, TemplatesTest, testing::Values(QLocale::Turkish, QLocale::English));

} // namespace kestrova
