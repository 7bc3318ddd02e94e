/*
 * Runs a timed loop over the fetched slides for as long as the carousel is shown. ShowSlides
 * fetches them, copies what each slide needs into parallel lists and starts TransitionImagesAsync,
 * which puts up a slide, waits while its bar fills and moves on. The loop, the bars and the action
 * button share currentIndex. A swipe goes through Change, which ends the running loop by
 * cancelling its fill and starts another. Hiding cancels both the showing and the current fill.
 */
#include "screens/partner_card/carousel/PanelPartnership.h"

#include "analytics/EventPublisher.h"
#include "core/Async.h"
#include "core/Log.h"
#include "foundation/lookup/PartnershipHelper.h"
#include "foundation/pictures/RemotePicture.h"
#include "ui/panels/data/CommonPanelData.h"
#include "ui/panels/navigation/PanelService.h"

namespace kestrova {

void PanelPartnership::Registration()
{
    MyUI::Registration();
    buttonClose->Clicked.Subscribe(this, &PanelPartnership::OnButtonCloseClicked);
    actionButton->Clicked.Subscribe(this, &PanelPartnership::OnActionButtonClicked);
    // A hold only stops the slide's clock: the fill loop goes on frame by frame and adds no time
    // while isPaused is set.
    dragArea->Pressed.Subscribe(this, [this] { isPaused = true; });
    dragArea->Released.Subscribe(this, [this] { isPaused = false; });
    dragArea->DragEnded.Subscribe(this, &PanelPartnership::OnDragEnded);
}

bool PanelPartnership::PartnershipPanelIsNotReady() const
{
    // The opacity reaches 1 in LoadImage, so the action button does nothing until a slide has been
    // put up.
    return !dataPartnershipResult || canvasGroup->opacity() != 1;
}

void PanelPartnership::OnShown()
{
    MyUI::OnShown();
    ShowSlides();
}

void PanelPartnership::OnHidden()
{
    MyUI::OnHidden();
    canvasGroup->setOpacity(0);
    _panelCTS.Cancel();
    // A loop started by a swipe runs on the _life token, which hiding leaves alone; cancelling the
    // fill is what ends that one.
    _fillCTS.Cancel();
}

// A carousel with nothing to show would be open, invisible, and would swallow every tap: it closes instead.
Task<> PanelPartnership::ShowSlides()
{
    canvasGroup->setOpacity(0);
    try {
        dataPartnershipResult = co_await PartnershipHelper::Get();
    } catch (const std::exception& error) {
        Log::Warning("The partner carousel has no slides to show: {0}", error.what());
        // Drops the result of an earlier showing, so that a failed fetch closes the carousel
        // instead of showing old slides.
        dataPartnershipResult.reset();
    }
    const std::vector<DataPartnership> slides =
        dataPartnershipResult ? Items(dataPartnershipResult->PartnershipList) : std::vector<DataPartnership>();
    if (slides.empty()) {
        SetActive(false);
        co_return;
    }
    const CancellationToken showing = _panelCTS.Renew();
    // Set before ResetBars, which fills every bar in front of currentIndex.
    currentIndex = 0;
    SetUpBars(int(slides.size()));
    ResetBars();
    TakeSlides(slides);
    // Home makes the carousel shown and hides it at once: what is hidden before the next frame puts up no slide, marks
    // none as seen and loads no picture.
    co_await NextFrame(showing);
    TransitionImagesAsync(showing);
}

void PanelPartnership::SetUpBars(int slides)
{
    // A single slide gets an empty list; ResetBars and SetProgressIndicator then return without
    // doing anything.
    SetBars(slides < 2 ? QVariantList() : QVariantList(slides, 0.0));
}

// Only the addresses are kept: a slide's picture loads as it is put up, and the next one's meanwhile, so that a long
// list of partners costs no more than the two of them.
void PanelPartnership::TakeSlides(const std::vector<DataPartnership>& slides)
{
    // The four lists are emptied and filled together, in the order of the slides, so that one
    // index finds the same slide in each.
    BackgroundUrls.clear();
    ExternalURLs.clear();
    _buttonActions.clear();
    displayTime.clear();
    for (const DataPartnership& slide : slides) {
        BackgroundUrls.append(Text(slide.BackgroundImageUrl));
        ExternalURLs.append(Text(slide.ActionBtnUrl));
        _buttonActions.push_back(slide.ClickAction);
        displayTime.push_back(slide.SkipTimeSecond);
    }
}

Task<> PanelPartnership::TransitionImagesAsync(CancellationToken loop)
{
    if (BackgroundUrls.empty())
        co_return;
    while (!loop.IsCancelled()) {
        LoadImage();
        const std::vector<DataPartnership>& slides = Items(dataPartnershipResult->PartnershipList);
        if (currentIndex < int(slides.size()))
            PartnershipHelper::SetSeen(slides.at(currentIndex).Id());
        SetProgressIndicator(currentIndex, 0);
        try {
            co_await FillProgressIndicatorAsync(displayTime.at(currentIndex), loop, _fillCTS.Renew());
        } catch (const OperationCanceled&) {
            // Leaves currentIndex alone: when a swipe ended the fill, Change has already chosen
            // the next slide, and advancing here would skip one.
            co_return;
        }
        // After the last slide the first follows: with three slides, index 2 gives 3 % 3 = 0.
        currentIndex = (currentIndex + 1) % int(BackgroundUrls.size());
    }
}

void PanelPartnership::LoadImage()
{
    ShowSlidePicture(BackgroundUrls.at(currentIndex), _panelCTS.Token());
    // The same wrap as in the loop, so the last slide loads the first one ahead; with a single
    // slide this is its own address.
    LoadRemotePictureFor(imageComponent, BackgroundUrls.at((currentIndex + 1) % int(BackgroundUrls.size())), {},
                         _panelCTS.Token());
    canvasGroup->setOpacity(1);
    ResetBars();
}

Task<> PanelPartnership::ShowSlidePicture(QString url, CancellationToken showing)
{
    const Task<bool> shown = ShowRemotePicture(imageComponent, url);
    // The token is read after the load has ended, so a picture that fails once the carousel is
    // hidden is not logged.
    if (!co_await shown && !showing.IsCancelled())
        Log::Error("Image not found: {0}", url);
}

// A display time of nothing still shows its slide for a frame, so that a carousel of such slides lets the game run.
Task<> PanelPartnership::FillProgressIndicatorAsync(double duration, CancellationToken loop, CancellationToken fill)
{
    double elapsed = 0;
    do {
        if (loop.IsCancelled() || fill.IsCancelled())
            throw OperationCanceled();
        // The check on the duration also keeps the division below from meeting zero.
        if (!isPaused && duration > 0) {
            elapsed += FrameLoop::Instance()->DeltaTime().count();
            // With a display time of 4 seconds, 0.5 seconds of unpaused frames fill the bar to
            // 0.125.
            SetProgressIndicator(currentIndex, std::clamp(elapsed / duration, 0.0, 1.0));
        }
        co_await NextFrame(fill);
        // The loop may have been cancelled during the frame; without this check a slide on its
        // last frame would still fill its bar and move on.
        if (loop.IsCancelled())
            throw OperationCanceled();
    } while (elapsed < duration);
    SetProgressIndicator(currentIndex, 1);
}

void PanelPartnership::ResetBars()
{
    const int slides = dataPartnershipResult ? int(Items(dataPartnershipResult->PartnershipList).size()) : 0;
    if (_bars.isEmpty() || _bars.size() < currentIndex || slides < 2)
        return;
    QVariantList bars = _bars;
    // Bars before the current slide are full, the rest empty: at index 2 of four slides they read
    // 1, 1, 0, 0. This also corrects them after a swipe back or a wrap to the first slide.
    for (int index = 0; index < bars.size(); ++index)
        bars[index] = index < currentIndex ? 1.0 : 0.0;
    SetBars(bars);
}

void PanelPartnership::SetProgressIndicator(int index, double fill)
{
    if (index < 0 || index >= _bars.size())
        return;
    QVariantList bars = _bars;
    bars[index] = fill;
    SetBars(bars);
}

void PanelPartnership::Change(int index)
{
    // Comes before the new loop starts, or two loops would both advance currentIndex.
    _fillCTS.Cancel();
    const int count = int(BackgroundUrls.size());
    // A remainder in C++ keeps the sign, hence the added count: with three slides, -1 becomes (-1
    // + 3) % 3 = 2, the last one, and 3 becomes 0.
    if (count > 0)
        currentIndex = ((index % count) + count) % count;
    SetProgressIndicator(currentIndex, 0);
    TransitionImagesAsync(_life.Token());
}

void PanelPartnership::OnDragEnded(const DragGesture& gesture)
{
    const double dx = gesture.point.x() - gesture.start.x();
    // Only the horizontal distance counts, and a drag of exactly the threshold already turns the
    // slide. Dragging to the right brings back the previous one.
    if (std::abs(dx) < SWIPE_THRESHOLD)
        return;
    if (dx > 0)
        JumpToPreviousImage();
    else
        JumpToNextImage();
}

Task<> PanelPartnership::OnActionButtonClicked()
{
    if (PartnershipPanelIsNotReady())
        co_return;
    // Slides are reported counting from one, so the first sends "1_partnership_click".
    EventPublisher::NotifyObservers(QString::number(currentIndex + 1) + PARTNERSHIP_CLICK);
    const QString url = ExternalURLs.value(currentIndex);
    const int action = currentIndex < int(_buttonActions.size()) ? _buttonActions.at(currentIndex) : 0;
    // A valid link wins over the slide's action and leaves the carousel open. An action is the
    // number of a panel, with 0 for none, and hides the carousel once the opening has been
    // awaited.
    if (PartnershipHelper::IsValidUrl(url)) {
        PanelService::OpenPanel(PanelTypes::WebPage, PanelWebPageProvider::Data{url.trimmed()});
    } else if (action != 0) {
        co_await PanelService::OpenPanel(static_cast<PanelTypes>(action));
        SetActive(false);
    }
}

void PanelPartnership::OnButtonCloseClicked()
{
    _fillCTS.Cancel();
    SetActive(false);
}

} // namespace kestrova
