#pragma once

#include "core/Cancellation.h"
#include "engine/controls/Controls.h"
#include "protocol/records/PartnerRecords.h"
#include "ui/panels/base/MyUI.h"

namespace kestrova {

/// The partner carousel over everything: full-size slides that move on by themselves, one bar per slide filling
/// while it shows, swipes, a hold that pauses, and an action that opens the slide's page or a screen of the game.
/// Home's partner button makes it once and then only shows and hides it.
class PanelPartnership : public MyUI
{
    Q_OBJECT
    QML_ELEMENT
    /// Everything of the carousel, transparent until the first slide is up.
    FIELD(QQuickItem, canvasGroup)
    FIELD(Button, buttonClose)
    FIELD(Button, actionButton)
    FIELD(Picture, imageComponent)
    FIELD(DragArea, dragArea)
    /// One fill from 0 to 1 per slide; none with fewer than two slides.
    STATE(QVariantList, bars, Bars, {})

public:
    static constexpr double SWIPE_THRESHOLD = 50;
    static constexpr auto PARTNERSHIP_CLICK = "_partnership_click";

    void Change(int index);
    void JumpToNextImage() { Change(currentIndex + 1); }
    void JumpToPreviousImage() { Change(currentIndex - 1); }
    bool PartnershipPanelIsNotReady() const;
    int CurrentIndex() const { return currentIndex; }
    bool IsPaused() const { return isPaused; }

protected:
    void Registration() override;
    void OnShown() override;
    void OnHidden() override;

private:
    Task<> ShowSlides();
    void SetUpBars(int slides);
    void ResetBars();
    void SetProgressIndicator(int index, double fill);
    void TakeSlides(const std::vector<DataPartnership>& slides);
    Task<> TransitionImagesAsync(CancellationToken loop);
    void LoadImage();
    Task<> ShowSlidePicture(QString url, CancellationToken showing);
    Task<> FillProgressIndicatorAsync(double duration, CancellationToken loop, CancellationToken fill);
    Task<> OnActionButtonClicked();
    void OnButtonCloseClicked();
    void OnDragEnded(const DragGesture& gesture);

    std::optional<DataPartnershipResult> dataPartnershipResult;
    QStringList BackgroundUrls;
    QStringList ExternalURLs;
    std::vector<int> _buttonActions;
    std::vector<double> displayTime;
    int currentIndex = 0;
    bool isPaused = false;
    CancellationSource _panelCTS;
    CancellationSource _fillCTS;
    /// Ends every slide loop with the carousel, whichever started it.
    CancellationSource _life;
};

} // namespace kestrova
