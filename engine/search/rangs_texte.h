#pragma once
// The order of a list's texts, letter case ignored, worked out once for every
// sort on them: a header click then places each row by its rank.
#include <QStringList>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

class RangsTexte
{
public:
    // The ranks of `textes`, now.
    static std::shared_ptr<RangsTexte> Calculer(const QStringList& textes);
    // The same, worked out on a thread of its own that nobody waits for
    // unless it asks for the ranks (the caller may drop it meanwhile).
    static std::shared_ptr<RangsTexte> EnFond(QStringList textes);

    // Each text's rank from 0: texts in ComparerSansCasse's order, equal
    // texts in list order. Waits for them when they are being worked out.
    const std::vector<quint32>& rangs();

private:
    void fixer(std::vector<quint32> rangs);

    std::mutex m_verrou;
    std::condition_variable m_pret;
    bool m_calcule = false;
    std::vector<quint32> m_rangs;
};
