#include "engine/addressbook/carnet_vcard.h"

#include "common/blocs_paralleles.h"
#include "engine/addressbook/lecteur_vcard.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <vector>

namespace
{

QStringList vCardsDuDossier(const QString& dossier)
{
    QStringList fichiers;
    // Symbolic links to files are read; those to folders are not followed (no
    // loops). Only regular files: a link to a FIFO or a device would block or
    // never end.
    QDirIterator it(dossier, {QStringLiteral("*.vcf"), QStringLiteral("*.vcard")},
                    QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString fichier = it.next();
        if (it.fileInfo().isFile()) fichiers.append(fichier);
    }
    std::sort(fichiers.begin(), fichiers.end());
    return fichiers;
}

// Hands each card of the file `chemin` to `recevoir` until it returns false;
// an unreadable file gives none. False when `recevoir` stopped it.
bool lireCartes(VCard::LecteurVCard& lecteur, const QString& chemin,
                const std::function<bool(const Contact&)>& recevoir)
{
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly)) return true;
    const QByteArray octets = fichier.readAll();
    fichier.close();
    return lecteur.lire(octets, recevoir, chemin);
}

} // namespace

CarnetVCard::CarnetVCard(QStringList emplacements) : m_emplacements(std::move(emplacements)) {}

QStringList CarnetVCard::emplacementsParDefaut()
{
    const QString maison = QDir::homePath();
    QStringList emplacements;
    for (const QString& relatif :
         {QStringLiteral("/.local/share/contacts"), QStringLiteral("/.contacts")}) {
        if (QFileInfo::exists(maison + relatif)) emplacements.append(maison + relatif);
    }
    return emplacements;
}

QStringList CarnetVCard::listerFichiers(const QStringList& emplacements)
{
    QStringList fichiers;
    QSet<QString> vus;
    auto ajouter = [&](const QString& fichier) {
        if (!vus.contains(fichier)) {
            vus.insert(fichier);
            fichiers.append(fichier);
        }
    };
    for (const QString& emplacement : emplacements) {
        const QFileInfo info(emplacement);
        if (info.isDir()) {
            for (const QString& f : vCardsDuDossier(info.absoluteFilePath()))
                ajouter(f);
        } else if (info.isFile()) {
            ajouter(info.absoluteFilePath());
        }
    }
    return fichiers;
}

void CarnetVCard::parcourirContacts(const std::function<bool(const Contact&)>& visiter) const
{
    const QStringList fichiers = listerFichiers(m_emplacements);
    // A folder of one card per file is read in blocks of files on several
    // threads, the contacts handed out here in file order (10,000 files: 0.75
    // of the time, make bench). A few large files stream their cards.
    constexpr qsizetype ParBloc = 16;
    if (fichiers.size() < 2 * ParBloc) {
        VCard::LecteurVCard lecteur;
        for (const QString& chemin : fichiers)
            if (!lireCartes(lecteur, chemin, visiter)) return;
        return;
    }
    const auto lire = [&fichiers](qsizetype bloc) {
        VCard::LecteurVCard lecteur;
        std::vector<Contact> contacts;
        const auto garder = [&contacts](const Contact& c) {
            contacts.push_back(c);
            return true;
        };
        for (qsizetype i = bloc * ParBloc; i < std::min(fichiers.size(), (bloc + 1) * ParBloc); ++i)
            lireCartes(lecteur, fichiers.at(i), garder);
        return contacts;
    };
    const auto donner = [&visiter](qsizetype, const std::vector<Contact>& contacts) {
        return std::all_of(contacts.begin(), contacts.end(), visiter);
    };
    Fncts::traiterEnBlocs((fichiers.size() + ParBloc - 1) / ParBloc, lire, donner);
}
