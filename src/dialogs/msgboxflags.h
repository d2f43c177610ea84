#pragma once
// The message box flags and result numbers, with the values the system
// message box uses, so that callers can pass the same flag word.
#include <QtGlobal>

namespace sorvak {

// Button set (low four bits).
inline constexpr quint32 MB_OK = 0x0;
inline constexpr quint32 MB_OKCANCEL = 0x1;
inline constexpr quint32 MB_YESNOCANCEL = 0x3;
inline constexpr quint32 MB_YESNO = 0x4;
inline constexpr quint32 MB_TYPEMASK = 0xF;

// Icon bits.
inline constexpr quint32 MB_ICONHAND = 0x10;
inline constexpr quint32 MB_ICONQUESTION = 0x20;
inline constexpr quint32 MB_ICONEXCLAMATION = 0x30;
inline constexpr quint32 MB_ICONASTERISK = 0x40;
inline constexpr quint32 MB_ICONERROR = MB_ICONHAND;
inline constexpr quint32 MB_ICONWARNING = MB_ICONEXCLAMATION;
inline constexpr quint32 MB_ICONINFORMATION = MB_ICONASTERISK;
inline constexpr quint32 MB_ICONMASK = 0xF0;

// Default button and help button.
inline constexpr quint32 MB_DEFBUTTON1 = 0x0;
inline constexpr quint32 MB_DEFBUTTON2 = 0x100;
inline constexpr quint32 MB_DEFBUTTON3 = 0x200;
inline constexpr quint32 MB_HELP = 0x4000;

// Results.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

} // namespace sorvak
