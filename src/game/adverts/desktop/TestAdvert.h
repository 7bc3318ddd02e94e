#pragma once

#include "engine/controls/Button.h"
#include "engine/scene/SceneObject.h"

namespace kestrova {

/// The rewarded video of a development build: a few seconds of an invented sponsor, which can be closed early.
class TestAdvert : public SceneObject
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Button, btnCloseAdvert)
    /// From 0 to 1.
    STATE(double, progress, Progress, 0)
    STATE(QString, status, Status, QString())

public:
    static constexpr Seconds Length = 5s;

    Event<> Finished;
    Event<> Closed;

protected:
    void OnCreate() override;
    void OnUpdate(Seconds delta) override;

private:
    void Close();

    Seconds _played{};
};

} // namespace kestrova
