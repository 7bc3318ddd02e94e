#pragma once

// Every control that a class can name in a FIELD. Their looks are in ui/kit; docs/kit.md lists both.
#include "engine/controls/Button.h"
#include "engine/controls/DragArea.h"
#include "engine/controls/InputField.h"
#include "engine/controls/Label.h"
#include "engine/controls/Picture.h"
#include "engine/controls/RecyclingList.h"
#include "engine/controls/ScrollView.h"
#include "engine/controls/Slider.h"
#include "engine/controls/Toggle.h"
