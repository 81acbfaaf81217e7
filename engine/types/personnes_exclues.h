#pragma once
// The people the user left out of the reminders: each by the key of its
// card (Contact::cle), with the name it had when left out, for the
// Preferences to show.
#include <QList>
#include <QString>
#include <QStringList>

struct PersonneExclue {
    QString cle;
    QString nom;
    bool operator==(const PersonneExclue&) const = default;
};

class PersonnesExclues
{
public:
    // From the settings file's two lists, entry i of each for the same
    // person; a missing name is the key, an empty key is dropped.
    static PersonnesExclues DesListes(const QStringList& cles, const QStringList& noms);
    QStringList cles() const;
    QStringList noms() const;

    // False when the key is empty or already there.
    bool ajouter(const QString& cle, const QString& nom);
    bool retirer(const QString& cle);
    bool contient(const QString& cle) const;
    const QList<PersonneExclue>& personnes() const { return m_personnes; }
    bool isEmpty() const { return m_personnes.isEmpty(); }
    bool operator==(const PersonnesExclues&) const = default;

private:
    QList<PersonneExclue> m_personnes;
};
