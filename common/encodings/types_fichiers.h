#pragma once
// The two file types of the event and export files, text first.
#include <QList>
#include <QString>

namespace FileTypes
{

struct TypeFichier {
    QString nom;
    QString extensions; // ";"-separated, each with its full stop
};

const TypeFichier& queText(); // "text", ".txt"
const TypeFichier& queCsv();  // "csv", ".csv"
// Both, text first.
QList<TypeFichier> tous();

// Whether `extension` (with its full stop) is one of the file types' own,
// letter case ignored; false when empty.
bool extInFileType(const QString& extension);

} // namespace FileTypes
