#include "common/gui/dialogues_fichiers.h"

#include "common/dialogues_ouverts.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

namespace Fncts
{

namespace
{

QString MontrerQFileDialog(const DemandeFichier& d)
{
    QStringList motifs;
    for (const QString& e : d.extensions)
        motifs << u'*' + e;
    QFileDialog dialogue(d.parent, QString(), d.dossier, motifs.join(u' '));
    dialogue.setLabelText(QFileDialog::LookIn, d.invite);
    dialogue.setAcceptMode(d.enregistrer ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialogue.setFileMode(d.enregistrer ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (d.enregistrer) dialogue.selectFile(d.nomPropose);
    dialogue.setWindowModality(d.parent ? Qt::WindowModal : Qt::ApplicationModal);
    if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty()) return {};
    return QFileInfo(dialogue.selectedFiles().constFirst()).absoluteFilePath();
}

FichierHandler& Handler()
{
    static FichierHandler h = MontrerQFileDialog;
    return h;
}

QString Montrer(DemandeFichier d, const QString& depart)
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
            d.nomPropose = point > 0 ? nom.left(point) : nom;
        }
    }
    const DialoguesOuverts::Garde garde;
    return Handler() ? Handler()(d) : QString();
}

} // namespace

FichierHandler SetFichierHandler(FichierHandler handler)
{
    FichierHandler ancien = std::move(Handler());
    Handler() = std::move(handler);
    return ancien;
}

QString MyDialogLoad(const QString& depart, const QString& invite, const QStringList& extensions, QWidget* parent)
{
    return Montrer({false, {}, invite, extensions, {}, parent}, depart);
}

QString MyDialogSave(const QString& depart, const QString& invite, const QStringList& extensions,
                     const QString& nom, QWidget* parent)
{
    return Montrer({true, {}, invite, extensions, nom, parent}, depart);
}

} // namespace Fncts
