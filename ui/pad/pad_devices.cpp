/*
 * Tells from sysfs whether an input device with joystick or gamepad buttons is present:
 * padDevicePresent reads each device's capabilities/key text, and keyBitsShowAPad tests bits 0x120
 * to 0x13f in it.
 */
#include "ui/pad/pad_devices.h"

#include <QDir>
#include <QFile>
#include <QList>

namespace tarvo::ui {

namespace {

constexpr int first_pad_button = 0x120;
constexpr int last_pad_button = 0x13f;
// The kernel writes the bits in words of its own long.
constexpr int word_bits = int(sizeof(long)) * 8;

bool bitSet(const QList<QByteArray>& words, int bit)
{
    // The words come most significant first, so with 64-bit words bit 0x120 (288) is in word 288 /
    // 64 = 4 counted from the end, at bit 288 % 64 = 32 of that word.
    const qsizetype fromEnd = bit / word_bits;
    if (fromEnd >= words.size())
        return false;
    bool ok = false;
    const qulonglong word = words[words.size() - 1 - fromEnd].toULongLong(&ok, 16);
    return ok && ((word >> (bit % word_bits)) & 1U) != 0;
}

} // namespace

bool keyBitsShowAPad(const QByteArray& keyBits)
{
    const QList<QByteArray> words = keyBits.simplified().split(' ');
    for (int bit = first_pad_button; bit <= last_pad_button; ++bit) {
        if (bitSet(words, bit))
            return true;
    }
    return false;
}

bool padDevicePresent(const QString& sysInput)
{
#if defined(Q_OS_LINUX)
    const QDir devices(sysInput);
    // A missing folder cannot rule out a pad, so it counts as one.
    if (!devices.exists())
        return true;
    for (const QString& device :
         devices.entryList({QStringLiteral("input*")}, QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile keys(devices.filePath(device + QStringLiteral("/capabilities/key")));
        if (keys.open(QIODevice::ReadOnly) && keyBitsShowAPad(keys.read(4096)))
            return true;
    }
    return false;
#else
    (void)sysInput;
    return true;
#endif
}

} // namespace tarvo::ui
