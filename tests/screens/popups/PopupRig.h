#pragma once

#include "foundation/queue/ActionQueueService.h"
#include "protocol/records/AnnouncementRecords.h"
#include "support/journey/Journey.h"
#include "support/platform/Journal.h"
#include "ui/dialogs/Dialog.h"
#include "ui/panels/navigation/Providers.h"

namespace kestrova {

/// A journey with what the tests of the popups share.
class PopupRig : public Journey
{
protected:
    /// Lets the pushes arrive, and opens Home again: queueing alone starts nothing.
    void RunQueue()
    {
        Advance(300ms);
        Tap(Tr("TXT_NAVBAR_HOME"));
    }

    /// Waits for a T that is the only dialog, and saves a picture of it if it is given a name.
    template <class T>
    T* Next(const QString& shot = {})
    {
        T* dialog = WaitFor<T>();
        if (!shot.isEmpty())
            Shot(shot, 1200ms);
        EXPECT_EQ(FindAll<Dialog>().size(), 1) << shot.toStdString();
        return dialog;
    }

    /// Taps a part of the frontmost dialog, and waits until that dialog is gone.
    void CloseBy(const char* field)
    {
        const QPointer<Dialog> dialog = Find<Dialog>();
        Tap(Field(field, dialog));
        Expect([dialog] { return !dialog; }, "the end of the dialog");
    }

    void CloseByCross()
    {
        const QPointer<Dialog> dialog = Find<Dialog>();
        Tap(WithText(Tr("TXT_CLOSE"), dialog));
        Expect([dialog] { return !dialog; }, "the end of the dialog");
    }

    std::vector<std::optional<Guid>> Marked()
    {
        Settle();
        return server.Requests<Opcodes::MarkAnnouncementAsShown>();
    }

    /// Gives the number a provider that opens a bare panel, and counts its opens.
    std::shared_ptr<int> CountOpens(PanelTypes type)
    {
        const auto opens = std::make_shared<int>(0);
        Providers::Custom(type, [opens] {
            ++*opens;
            return CreateBare<MyUI>(Stage::Instance()->LayerItem(Layer::Screens));
        });
        return opens;
    }
};

} // namespace kestrova
