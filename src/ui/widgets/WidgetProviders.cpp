/*
 * Ties each general-purpose panel type to the code that builds and fills it. Dropdowns and toasts
 * have openers of their own, which create the panel, copy the request's data into it and return
 * it. The explanation and the web page are given just a step that takes their data, while the
 * loading, Kvkk and tutorial panels are registered without data.
 */
#include "ui/widgets/WidgetProviders.h"

#include "foundation/language/Language.h"
#include "ui/dialogs/info/DialogToastFeedback.h"
#include "ui/dialogs/info/PanelInfoDetail.h"
#include "ui/loading/PanelLoading.h"
#include "ui/panels/base/Canvases.h"
#include "ui/panels/navigation/Providers.h"
#include "ui/widgets/dropdown/PanelDropdown.h"
#include "ui/widgets/web/PanelKvkk1.h"
#include "ui/widgets/web/PanelTutorialWebview.h"
#include "ui/widgets/web/PanelWebPage.h"

namespace kestrova {

namespace {

MyUI* OpenDropdown(const std::shared_ptr<PanelDropdownProvider::Data>& choice)
{
    PanelDropdown& panel = Providers::Create<PanelDropdown>({.variant = int(choice->Type)});
    // The value goes in first because SetOptions() starts drawing the rows, and each row compares
    // its key with the value as it is added.
    panel.SetValue(choice->Value);
    panel.SetOptions(choice->Options);
    // The lambda shares ownership of the request, so the caller's callback is still there when a
    // row is chosen, long after this function has returned.
    panel.Selected.Subscribe(&panel, [choice](const QString& key) { choice->InvokeSelected(key); });
    return &panel;
}

MyUI* OpenToast(const std::shared_ptr<PanelToastFeedbackProvider::Data>& message)
{
    auto& toast = Providers::Create<DialogToastFeedback>({.parent = Providers::On<ToastFeedbackCanvas>});
    toast.SetToastFeedbackDescription(Language::GetValue(message->toastFeedbackDescription));
    return &toast;
}

void Redirect(PanelWebPage& panel, const PanelWebPageProvider::Data& page)
{
    panel.Redirect(page.url);
}

} // namespace

void RegisterWidgetProviders()
{
    using namespace Providers;
    CustomWithData<PanelDropdownProvider::Data>(PanelTypes::Dropdown, OpenDropdown);
    WithData<PanelInfoDetail, PanelInfoDetailProvider::Data>(PanelTypes::InfoDetail, &PanelInfoDetail::Init);
    CustomWithData<PanelToastFeedbackProvider::Data>(PanelTypes::ToastFeedback, OpenToast);
    WithData<PanelWebPage, PanelWebPageProvider::Data>(PanelTypes::WebPage, Redirect);
    Plain<PanelLoading>(PanelTypes::Loading);
    Plain<PanelKvkk1>(PanelTypes::Kvkk);
    Plain<PanelTutorialWebview>(PanelTypes::TutorialBudgetManagement,
                                {.variant = int(PanelTutorialWebviewTypes::BugetManagement)});
}

} // namespace kestrova
