#include "engine/textfile/lire_fichier.h"

#include "common/alerte.h"
#include "engine/textfile/lignes_fichier.h"
#include "prefs/encodings/nettoyage.h"
#include "prefs/encodings/table_encodages.h"
#include "resources/localisation.h"

#include <QFile>

namespace
{

const QString Separateur = QStringLiteral("##########");

LectureFichier EchecLecture(QObject* parent)
{
    Fncts::BeepNbT(1);
    Fncts::DemandeDialogue demande;
    demande.message = Localisation::Txt_ErreurLectFich();
    demande.action = Localisation::Btn_Ok();
    demande.icone = Fncts::IconeAttention;
    demande.parent = parent;
    demande.verifFenetres = true;
    Fncts::MyDialogBox(demande);
    return {StatutLecture::Echec, {}};
}

// A valid line comes back decoded as it stands, in the same single pass that
// would repair it.
QString DecoderLigne(QByteArrayView octets, const Encodage& encodage)
{
    return Fncts::NettoiBadEncodTexte(octets, encodage);
}

} // namespace

bool EstLigneUtilisable(const QString& ligne)
{
    return !ligne.isEmpty() && !ligne.startsWith(Separateur);
}

// The file is read in one go, then cut into lines in its encoding: a line is
// checked and repaired on its own, so one bad byte costs only its own line's
// garbage, never the rest of the file.
LectureFichier LireFichier(const QString& chemin, const Encodage& encodage, QObject* parent)
{
    QFile fichier(chemin);
    if (!encodage.estSupporte() || !fichier.open(QIODevice::ReadOnly)) return EchecLecture(parent);
    const QByteArray contenu = fichier.readAll();
    if (fichier.error() != QFileDevice::NoError) return EchecLecture(parent);
    fichier.close();

    const LignesFichier decoupe = DecouperLignes(contenu, encodage);
    LectureFichier lecture{StatutLecture::Lu, {}};
    for (const QByteArrayView octets : decoupe.lignes) {
        QString ligne = DecoderLigne(octets, decoupe.encodage);
        if (EstLigneUtilisable(ligne)) lecture.lignes.append(std::move(ligne));
    }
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
