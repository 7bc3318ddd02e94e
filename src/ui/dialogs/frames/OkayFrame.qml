import QtQuick
import Kestrova.Ui

// The whole look of a DialogOkay. Its children go between the description and the button.
DialogFrame {
    id: frame

    readonly property DialogOkay okay: frame.parent as DialogOkay

    icon: frame.okay.icon
    tone: frame.okay.tone
    title: frame.okay.title
    description: frame.okay.description
    closable: frame.okay.closable
    buttons: PrimaryButton { id: ok; text: frame.okay.btnText }

    OkayParts { ok: ok; closed: frame.closeButton; backdrop: frame.backdrop }
}
