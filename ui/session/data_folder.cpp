/*
 * Builds the program's data folder by appending "tarvo2" to the platform's writable generic data
 * location.
 */
#include "ui/session/data_folder.h"

#include <QStandardPaths>

namespace tarvo::ui {

std::filesystem::path dataFolder()
{
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return std::filesystem::path(dataHome.toStdString()) / "tarvo2";
}

} // namespace tarvo::ui
