#include "screens/partner_card/carousel/PanelPartnership.h"

#include "analytics/EventPublisher.h"
#include "core/Async.h"
#include "core/Log.h"
#include "foundation/http/CalvrethHttpClient.h"
#include "foundation/lookup/PartnershipHelper.h"
#include "ui/panels/data/CommonPanelData.h"
#include "ui/panels/navigation/PanelService.h"

namespace kestrova {

void PanelPartnership::Registration()
{
    MyUI::Registration();
    buttonClose->Clicked.Subscribe(this, &PanelPartnership::OnButtonCloseClicked);
    actionButton->Clicked.Subscribe(this, &PanelPartnership::OnActionButtonClicked);
    dragArea->Pressed.Subscribe(this, [this] { isPaused = true; });
    dragArea->Released.Subscribe(this, [this] { isPaused = false; });
    dragArea->DragEnded.Subscribe(this, &PanelPartnership::OnDragEnded);
}

bool PanelPartnership::PartnershipPanelIsNotReady() const
{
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
        dataPartnershipResult.reset();
    }
    const std::vector<DataPartnership> slides =
        dataPartnershipResult ? Items(dataPartnershipResult->PartnershipList) : std::vector<DataPartnership>();
    if (slides.empty()) {
        SetActive(false);
        co_return;
    }
    _panelCTS.Renew();
    currentIndex = 0;
    SetUpBars(int(slides.size()));
    ResetBars();
    co_await LoadPictures(slides);
}

void PanelPartnership::SetUpBars(int slides)
{
    SetBars(slides < 2 ? QVariantList() : QVariantList(slides, 0.0));
}

Task<> PanelPartnership::LoadPictures(std::vector<DataPartnership> slides)
{
    BackgroundImages.clear();
    ExternalURLs.clear();
    _buttonActions.clear();
    displayTime.clear();
    std::vector<Task<QImage>> loads;
    for (const DataPartnership& slide : slides) {
        loads.push_back(CalvrethHttpClient::GetSpriteAsync(Text(slide.BackgroundImageUrl), _life.Token()));
        ExternalURLs.append(Text(slide.ActionBtnUrl));
        _buttonActions.push_back(slide.ClickAction);
        displayTime.push_back(slide.SkipTimeSecond);
    }
    // All pictures join the list together, so that a swipe during the loads never runs over part of it.
    std::vector<QImage> pictures;
    for (Task<QImage>& load : loads) {
        QImage& picture = pictures.emplace_back();
        try {
            picture = co_await load;
        } catch (const Error& error) {
            Log::Warning("A partner slide's picture did not load: {0}", error.what());
        }
    }
    BackgroundImages = std::move(pictures);
    TransitionImagesAsync(_panelCTS.Token());
}

Task<> PanelPartnership::TransitionImagesAsync(CancellationToken loop)
{
    if (BackgroundImages.empty())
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
            co_return;
        }
        currentIndex = (currentIndex + 1) % int(BackgroundImages.size());
    }
}

void PanelPartnership::LoadImage()
{
    const QImage& picture = BackgroundImages.at(currentIndex);
    if (picture.isNull())
        Log::Error("Image not found: {0}",
                   Text(Items(dataPartnershipResult->PartnershipList).at(currentIndex).BackgroundImageUrl));
    imageComponent->SetImage(picture);
    canvasGroup->setOpacity(1);
    ResetBars();
}

// A display time of nothing still shows its slide for a frame, so that a carousel of such slides lets the game run.
Task<> PanelPartnership::FillProgressIndicatorAsync(double duration, CancellationToken loop, CancellationToken fill)
{
    double elapsed = 0;
    do {
        if (loop.IsCancelled() || fill.IsCancelled())
            throw OperationCanceled();
        if (!isPaused && duration > 0) {
            elapsed += FrameLoop::Instance()->DeltaTime().count();
            SetProgressIndicator(currentIndex, std::clamp(elapsed / duration, 0.0, 1.0));
        }
        co_await NextFrame(fill);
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
    _fillCTS.Cancel();
    const int count = int(BackgroundImages.size());
    if (count > 0)
        currentIndex = ((index % count) + count) % count;
    SetProgressIndicator(currentIndex, 0);
    TransitionImagesAsync(_life.Token());
}

void PanelPartnership::OnDragEnded(const DragGesture& gesture)
{
    const double dx = gesture.point.x() - gesture.start.x();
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
    EventPublisher::NotifyObservers(QString::number(currentIndex + 1) + PARTNERSHIP_CLICK);
    const QString url = ExternalURLs.value(currentIndex);
    const int action = currentIndex < int(_buttonActions.size()) ? _buttonActions.at(currentIndex) : 0;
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
