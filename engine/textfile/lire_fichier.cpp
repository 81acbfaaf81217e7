#include "engine/textfile/lire_fichier.h"

#include "common/alerte.h"
#include "common/encodings/table_encodages.h"
#include "resources/localisation.h"

#include <QFile>
#include <QFileInfo>

#include <new>
#include <optional>

namespace
{

// The whole file; throws std::bad_alloc when it does not fit in memory.
std::optional<QByteArray> LireContenu(QFile& fichier)
{
    QByteArray contenu = fichier.readAll();
    if (fichier.error() != QFileDevice::NoError) return std::nullopt;
    return contenu;
}

// The file's lines, or nothing when it cannot be read or held.
std::optional<TexteEvenements> LireTexte(QFile& fichier, const Encodage& encodage)
{
    try {
        std::optional<QByteArray> lu = LireContenu(fichier);
        fichier.close();
        if (!lu) return std::nullopt;
        return TexteEvenements::DuFichier(std::move(*lu), encodage);
    } catch (const std::bad_alloc&) {
        // Every buffer of the reading is gone by now: the caller's dialog has room.
        return std::nullopt;
    }
}

} // namespace

// The file is read in one go, then cut into lines in its encoding: a line is
// checked and repaired on its own, so one bad byte costs only its own line's
// garbage, never the rest of the file.
LectureFichier LireLignesFichier(const QString& chemin, const Encodage& encodage)
{
    QFile fichier(chemin);
    // Only a regular file, links resolved: /dev/zero never ends, and a FIFO
    // without a writer blocks the open for ever.
    if (!encodage.estSupporte() || !QFileInfo(chemin).isFile() ||
        !fichier.open(QIODevice::ReadOnly))
        return {StatutLecture::Echec, {}};
    std::optional<TexteEvenements> texte = LireTexte(fichier, encodage);
    if (!texte) return {StatutLecture::Echec, {}};
    return {StatutLecture::Lu, std::move(*texte)};
}

void SignalerEchecLecture(QObject* parent)
{
    Fncts::BeepNbT(1);
    Fncts::DemandeDialogue demande;
    demande.message = Localisation::Txt_ErreurLectFich();
    demande.action = Localisation::Btn_Ok();
    demande.icone = Fncts::IconeAttention;
    demande.parent = parent;
    Fncts::MyDialogBox(demande);
}

LectureFichier LireFichier(const QString& chemin, const Encodage& encodage, QObject* parent)
{
    LectureFichier lecture = LireLignesFichier(chemin, encodage);
    if (lecture.statut != StatutLecture::Lu) SignalerEchecLecture(parent);
    return lecture;
}

LectureFichier LireFichierEncodage(const QString& chemin, const QString& nomEncodage)
{
    const TableEncodages& table = TableEncodagesProgramme();
    const int ligne = table.IndexDuNom(nomEncodage);
    if (ligne < 0) {
        Fncts::AlerteErreur(QStringLiteral("LireFichier, unknown encoding: ") + nomEncodage);
        return {StatutLecture::Echec, {}};
    }
    return LireFichier(chemin, table.at(ligne));
}
