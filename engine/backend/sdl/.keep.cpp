// The SDL backend's sources live beside this file; createSdlBackend is in
// SdlBackend.cpp.
