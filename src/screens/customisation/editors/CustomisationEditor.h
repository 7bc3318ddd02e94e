#pragma once

#include "core/Task.h"
#include "screens/customisation/strip/ChoiceScrollers.h"
#include "ui/panels/base/StandalonePanel.h"
#include "ui/panels/headers/TitleHeaderView.h"

namespace kestrova {

/// What the crest editor and the stadium editor share: a title bar, content that fades in once its pictures are
/// there, two strips of palette colours, and the save button.
class CustomisationEditor : public StandalonePanel, public ITitleHeader
{
    Q_OBJECT
    QML_ELEMENT
    OPTIONAL_FIELD(QQuickItem, canvasGroup)
    FIELD(Button, m_saveButton)
    FIELD(ColorScroller, colorScroller1)
    FIELD(ColorScroller, colorScroller2)
    /// The strips, shown once the colour strips are in place. Hidden by their opacity, so that they are awake.
    FIELD(QQuickItem, stripParent)

public:
    /// For the tutorial's dialog, which points at it.
    Button* GetSaveButton() const { return m_saveButton; }
    TitleHeaderView::Data TitleHeaderData() override;

    /// The id of the first palette colour equal to the one `fromEnd` places before the palette's end: what a user who
    /// has chosen nothing starts with.
    static QString StartingColourId(int fromEnd);
    /// The stored id, or the starting one when it is empty.
    static QString ColourIdOr(const OptionalText& stored, int fromEnd);

protected:
    virtual QString TitleKey() const = 0;
    virtual void SaveButtonClicked() = 0;

    void Registration() override;
    void OnShown() override;

    /// Gives both colour strips the palette, centres the stored colours and then shows the strips.
    Task<> LoadColors(QString color1, QString color2);
    void FadeIn();
    /// The parts that have a picture, in the server's order. Their pictures load as their cells come into sight, so
    /// a long list costs no more than the few cells on screen.
    template <class Part>
    static std::vector<SpriteData> PartsOf(const std::vector<Part>& parts)
    {
        std::vector<SpriteData> kept;
        for (const Part& part : parts)
            if (!Text(part.ImageUrl).trimmed().isEmpty())
                kept.push_back({part.Id, Text(part.ImageUrl)});
        return kept;
    }
};

} // namespace kestrova
