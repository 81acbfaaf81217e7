#pragma once
// The address book as a list of locations, each a .vcf file or a folder of them.
#include "engine/types/contact.h"

#include <QString>
#include <QStringList>

class CarnetVCard final : public CarnetAdresses
{
public:
    explicit CarnetVCard(QStringList emplacements);

    // Those of ~/.local/share/contacts and ~/.contacts that exist.
    static QStringList emplacementsParDefaut();
    // The files of `emplacements`, location by location: a file as it stands, a
    // folder's *.vcf and *.vcard files (any letter case, sub-folders included)
    // sorted by path. Only regular files, links resolved: a missing location,
    // a FIFO or a device gives nothing; a file met twice is kept once.
    static QStringList listerFichiers(const QStringList& emplacements);

    const QStringList& emplacementsDuCarnet() const { return m_emplacements; }

    // Reads the files at each call; each contact records its file's path as
    // Fichiers() lists it. An unreadable file gives no contacts.
    void parcourirContacts(const std::function<bool(const Contact&)>& visiter) const override;

private:
    QStringList m_emplacements;
};
