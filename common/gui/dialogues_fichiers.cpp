/*
 * Runs the open and save dialogs through a replaceable handler, which shows a QFileDialog by
 * default. myDialogLoad and myDialogSave build a DemandeFichier. montrer fills in its start folder
 * and proposed name from the starting path, then calls the handler under a DialoguesOuverts guard.
 * montrerQFileDialog turns the extensions into name filters and reports the type the user chose.
 * An empty handler makes every call answer empty.
 */
#include "common/gui/dialogues_fichiers.h"

#include "common/dialogues_ouverts.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

namespace Fncts
{

namespace
{

ReponseFichier montrerQFileDialog(const DemandeFichier& d)
{
    // entrees runs parallel to types, so the index of the chosen filter gives back the request's
    // entry.
    QStringList motifs, types, entrees;
    for (const QString& e : d.extensions) {
        if (e.startsWith(u'.')) {
            motifs << u'*' + e;
        } else {
            types << e;
            entrees << e;
        }
    }
    if (!motifs.isEmpty()) {
        // All extensions with a full stop form one first filter: ".txt" and ".csv" give "*.txt
        // *.csv", whose entry is empty because it names no single type.
        types.prepend(motifs.join(u' '));
        entrees.prepend(QString()); // the extensions together: no one type
    }
    QFileDialog dialogue(d.parent, QString(), d.dossier);
    dialogue.setNameFilters(types);
    // A name typed without extension takes the chosen type's.
    const auto suffixe = [&dialogue](const QString& type) {
        const qsizetype point = type.indexOf(QStringLiteral("*."));
        // From "Calendrier (*.ics)" the text after "*." is "ics)", and its first word without ")"
        // is "ics". From "*.txt *.csv" it is "txt". A filter without "*." clears the suffix.
        dialogue.setDefaultSuffix(
            point < 0 ? QString() : type.sliced(point + 2).section(u' ', 0, 0).remove(u')'));
    };
    QObject::connect(&dialogue, &QFileDialog::filterSelected, &dialogue, suffixe);
    // Sets the suffix of the first filter before any choice; value(0) gives "" when there are no
    // filters.
    suffixe(types.value(0));
    dialogue.setLabelText(QFileDialog::LookIn, d.invite);
    dialogue.setAcceptMode(d.enregistrer ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialogue.setFileMode(d.enregistrer ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (d.enregistrer) dialogue.selectFile(d.nomPropose);
    // Without a parent, the dialog blocks the whole application.
    dialogue.setWindowModality(d.parent ? Qt::WindowModal : Qt::ApplicationModal);
    if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty()) return {};
    return {QFileInfo(dialogue.selectedFiles().constFirst()).absoluteFilePath(),
            entrees.value(types.indexOf(dialogue.selectedNameFilter()))};
}

FichierHandler& gestionnaire()
{
    // Static, so that a handler set by setFichierHandler holds for every later call.
    static FichierHandler h = montrerQFileDialog;
    return h;
}

ReponseFichier montrer(DemandeFichier d, const QString& depart)
{
    const QFileInfo info(depart);
    if (depart.isEmpty()) {
        d.dossier = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    } else if (info.isDir()) {
        d.dossier = info.absoluteFilePath();
    } else {
        d.dossier = info.absolutePath();
        if (d.enregistrer && d.nomPropose.isEmpty()) {
            const QString nom = info.fileName().normalized(QString::NormalizationForm_C);
            const qsizetype point = nom.lastIndexOf(u'.');
            // The proposed name is the name before its last full stop: "rapport.txt" gives
            // "rapport". ".profile" is kept whole because its only full stop is at 0.
            d.nomPropose = point > 0 ? nom.left(point) : nom;
        }
    }
    // The guard lives throughout the handler call, so the dialog counts as open the whole time it
    // is up.
    const DialoguesOuverts::Garde garde;
    return gestionnaire() ? gestionnaire()(d) : ReponseFichier();
}

} // namespace

FichierHandler setFichierHandler(FichierHandler handler)
{
    // The old handler is moved out before the new one is moved in, so the caller gets back what
    // was installed.
    FichierHandler ancien = std::move(gestionnaire());
    gestionnaire() = std::move(handler);
    return ancien;
}

QString myDialogLoad(const QString& depart, const QString& invite, const QStringList& extensions,
                     QWidget* parent)
{
    return montrer({false, {}, invite, extensions, {}, parent}, depart).chemin;
}

ReponseFichier myDialogSave(const QString& depart, const QString& invite,
                            const QStringList& extensions, const QString& nom, QWidget* parent)
{
    return montrer({true, {}, invite, extensions, nom, parent}, depart);
}

} // namespace Fncts
