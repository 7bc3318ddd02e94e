// Precompiled for the layers that use Qt Quick.
#pragma once

#include "core.h"

#include <QColor>
#include <QEasingCurve>
#include <QImage>
#include <QQmlListProperty>
#include <QQuickItem>
#include <QtQml/qqml.h>
#include <QtQml/qqmlprivate.h>
