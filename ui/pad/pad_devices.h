#pragma once

#include <QByteArray>
#include <QString>

namespace tarvo::ui {

// Whether the kernel's key bits of an input device (sysfs
// `capabilities/key`: words in hexadecimal, the most significant first)
// include a joystick's or a pad's buttons (BTN_JOYSTICK and BTN_GAMEPAD,
// 0x120 to 0x13f): what the system's own device tagging goes by.
bool keyBitsShowAPad(const QByteArray& keyBits);

// Whether an input device that may be a pad is connected, from the devices
// under `sysInput`. True where that cannot be told (no such folder, another
// system): the pads are then looked for as usual.
bool padDevicePresent(const QString& sysInput = QStringLiteral("/sys/class/input"));

} // namespace tarvo::ui
