#pragma once

#include "engine/controls/Controls.h"
#include "ui/panels/base/MyUI.h"

namespace kestrova {

/// Gives one spectator one of 16 looks, its shirt's colour: a chosen one, or a random one.
class SpectatorEditor : public MyUI
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Picture, m_meshRenderer)

public:
    static constexpr int Looks = 16;

    /// Before the start; a negative index asks for a random look.
    void InitSpectator(int index) { Index = index; }
    int Index = -1;
    /// The look in use.
    int Look() const { return _look; }

protected:
    void AfterInitialize() override;

private:
    int _look = 0;
};

/// Keeps turning slowly, two degrees a second.
class Space : public MyObject
{
    Q_OBJECT
    QML_ELEMENT

protected:
    void AfterInitialize() override;

private:
    void TurnOn();
};

} // namespace kestrova
