#pragma once

#include "core/Clock.h"
#include "platform/AudioOutput.h"
#include "platform/Device.h"
#include "platform/UrlOpener.h"
#include "platform/WebViews.h"

#include <QQuickItem>

#include <QUrl>

#include <algorithm>

// Add these after AddDesktopPlatform.
namespace kestrova {

/// Notes the addresses instead of opening them.
class FakeUrlOpener : public UrlOpener
{
public:
    QStringList opened;

private:
    bool Launch(const QUrl& url) override
    {
        opened.append(url.toString());
        return true;
    }
};

/// Web views that note what they were asked to do, for the web engine cannot run under the sanitizers.
class FakeWebViews : public WebViews
{
public:
    /// "load ADDRESS", "show", "hide", "reload" and "stop", in order, of every view.
    const QStringList& Calls() const { return *_calls; }
    void Clear() { _calls->clear(); }

    std::unique_ptr<WebView> Add(QQuickItem* area) override { return std::make_unique<View>(area, _calls); }

    QStringList Loaded() const
    {
        QStringList loaded;
        for (const QString& call : *_calls)
            if (call.startsWith("load "))
                loaded.append(call.mid(5));
        return loaded;
    }

private:
    class View : public WebView
    {
    public:
        View(QQuickItem* area, std::shared_ptr<QStringList> calls) : _item(new QQuickItem(area)), _calls(calls) {}

        QQuickItem* Item() const override { return _item; }
        void Load(const QString& url) override { _calls->append("load " + url); }
        void Show() override { _calls->append("show"); }
        void Hide() override { _calls->append("hide"); }
        void Reload() override { _calls->append("reload"); }
        void StopLoading() override { _calls->append("stop"); }

    private:
        QPointer<QQuickItem> _item;
        std::shared_ptr<QStringList> _calls;
    };

    std::shared_ptr<QStringList> _calls = std::make_shared<QStringList>();
};

/// A Turkish phone, until the test says otherwise.
class FakeDevice : public Device
{
public:
    DeviceFacts Facts() const override { return facts; }
    Battery BatteryState() const override { return battery; }
    QLocale::Language SystemLanguage() const override { return language; }
    QLocale::Script SystemScript() const override { return script; }

    DeviceFacts facts{.uniqueIdentifier = "n/a",
                      .model = "Test phone",
                      .platformName = "Linux",
                      .operatingSystem = "Test system 1.0",
                      .processorCount = 8,
                      .processorMegahertz = 2000,
                      .memoryMegabytes = 4096};
    Battery battery{.level = 0.5f};
    QLocale::Language language = QLocale::Turkish;
    QLocale::Script script = QLocale::LatinScript;
};

/// A loudspeaker that renders only when asked, so that a test can listen to what plays.
class FakeSpeaker : public AudioOutput
{
public:
    void Open(int rate, Source opened) override
    {
        sampleRate = rate;
        source = std::move(opened);
    }

    /// The highest level in the next `span`.
    int Peak(Seconds span)
    {
        std::vector<qint16> samples(static_cast<size_t>(span.count() * sampleRate));
        source(samples);
        const auto [lowest, highest] = std::ranges::minmax(samples);
        return std::max<int>(-lowest, highest);
    }

    int sampleRate = 0;
    Source source;
};

} // namespace kestrova
