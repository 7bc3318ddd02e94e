#pragma once

namespace kestrova {

struct ReceiveDataInitial;

/// What the analytics services are told about the beginning and the end of a session.
namespace SessionReports {

void AppOpened(const ReceiveDataInitial& data, bool isRegistration);
/// Tells the HTTP collector who the user is.
void Identify(const ReceiveDataInitial& data);
void LowMemory(int cachedPictures);
void AppClosed();

} // namespace SessionReports
} // namespace kestrova
