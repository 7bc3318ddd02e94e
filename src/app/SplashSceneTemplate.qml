import Kestrova.App

// The scene has no look of its own: the curtain, the background and the screens each have their layer.
SplashScene {}
