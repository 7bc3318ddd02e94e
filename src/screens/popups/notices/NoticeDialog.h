#pragma once

#include "core/Property.h"
#include "engine/controls/Controls.h"
#include "protocol/records/AnnouncementRecords.h"
#include "ui/dialogs/Dialog.h"

namespace kestrova {

/// What the notice and the forced notification share: a logo, one text and two buttons, all given by the server.
class NoticeDialog : public Dialog
{
    Q_OBJECT
    QML_ELEMENT
    FIELD_LIST(Button, closeButtons)
    FIELD(Button, btnFirst)
    FIELD(Picture, imgLogo)
    OPTIONAL_FIELD(Button, btnSecond)
    OPTIONAL_FIELD(Label, txtMain)
    /// Invalid until the server has given one.
    STATE(QColor, ground, Ground, QColor())
    STATE(bool, hasSecondButton, HasSecondButton, false)

public:
    PROPERTY(Guid, ID)
    PROPERTY(PanelTypes, FirstButtonType)
    PROPERTY(PanelTypes, SecondButtonType)
    /// For whichever button leads to the web page.
    PROPERTY(QString, Url)
    // SetInfo() shows these four.
    PROPERTY(QString, Title)
    PROPERTY(QString, Description)
    PROPERTY(QString, FirstButtonText)
    PROPERTY(QString, SecondButtonText)

public:
    // A colour that cannot be read changes nothing.
    void SetBgColor(const QString& html);
    void SetDescriptionColor(const QString& html);

    /// Takes all of the above from an announcement, a notification or a pushed popup.
    template <class Record>
    void SetContent(const Record& record)
    {
        SetHasSecondButton(record.HasSecondBtn);
        SetUrl(Text(record.FirstBtnUrl));
        SetBgColor(Text(record.BGColor));
        // A pushed popup names its text's colour differently.
        if constexpr (requires { record.TextColor; })
            SetDescriptionColor(Text(record.TextColor));
        else
            SetDescriptionColor(Text(record.DescriptionColor));
        SetFirstButtonType(record.FirstBtnAction);
        SetSecondButtonType(record.SecondBtnAction);
        SetFirstButtonText(Text(record.FirstBtnText));
        SetSecondButtonText(Text(record.SecondBtnText));
        SetTitle(Text(record.Title));
        SetDescription(Text(record.Description));
        SetID(record.Id);
    }

    virtual void SetInfo();
    Button* BtnFirst() const { return btnFirst; }

protected:
    void Registration() override;
    virtual void PanelClosed() { DeActivate(); }
    /// Opens the button's target and closes.
    virtual Task<> OnBtnClicked(PanelTypes type);
};

} // namespace kestrova
