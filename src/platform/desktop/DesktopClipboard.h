/*
 * Passes text straight to and from the clipboard of the running QGuiApplication, which must exist
 * before either call.
 */
#pragma once

#include "platform/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace kestrova {

/// The window system's clipboard.
class DesktopClipboard : public Clipboard
{
public:
    QString Text() const override { return QGuiApplication::clipboard()->text(); }
    void SetText(const QString& text) override { QGuiApplication::clipboard()->setText(text); }
};

} // namespace kestrova
