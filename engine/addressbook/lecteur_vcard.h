#pragma once
// Reads the contacts of vCard files (2.1, 3.0 and 4.0), several cards per file.
// A card cut by the next BEGIN is skipped, never the file; the last card, cut
// by the end of the file, is read.
#include "engine/addressbook/valeurs_vcard.h"
#include "engine/types/contact.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

#include <functional>
#include <optional>

namespace VCard
{

class LecteurVCard
{
public:
    // Calls `recevoir` for each complete card of `octets` (one file's bytes), in
    // order, until it returns false; returns false when it was stopped. Each
    // contact records `fichier` as the file it was read from.
    bool lire(QByteArrayView octets, const std::function<bool(const Contact&)>& recevoir,
              const QString& fichier = {});

private:
    Decodeurs m_decodeurs;
    QByteArray m_tampon;
};

// Every card of `octets`, in order.
QList<Contact> lireCartes(QByteArrayView octets);

} // namespace VCard
