#ifndef VLM_CATEGORIES_H
#define VLM_CATEGORIES_H

#include <string>

#include <QObject>
#include <QString>

namespace vlm {

// Built in every library that includes this, when the library is loaded, so
// that they come out in the language the host has chosen by then.
static const std::string ALGORITHM_CATEGORY = QObject::tr("Algorithm").toStdString();
static const std::string EXPORT_CATEGORY = QObject::tr("Export").toStdString();
static const std::string IMPORT_CATEGORY = QObject::tr("Import").toStdString();

}  // namespace vlm

#endif
