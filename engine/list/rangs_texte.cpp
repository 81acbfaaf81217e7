#include "engine/list/rangs_texte.h"

#include "engine/list/index_textes.h"

#include <algorithm>
#include <system_error>
#include <thread>

namespace
{

struct Cle {
    PrefixeTexte prefixe; // 16 bytes of the folded text, from `curseur`'s previous place
    quint32 position;
    quint32 curseur;
};

// Sorts `cles` by their texts 16 folded bytes at a time: a group of equal
// bytes is sorted again on its next 16, reading each text once and in order.
// 1,000,000 lines of a few shapes, sorted on the text column: 0.76 s
// instead of 1.95 s comparing whole texts past a prefix (make bench).
void ordonnerParTranches(std::vector<Cle>& cles, const QStringList& textes)
{
    const auto parPrefixe = [](const Cle& a, const Cle& b) { return a.prefixe < b.prefixe; };
    const auto fini = [&textes](const Cle& c) {
        return c.curseur == quint32(textes.at(c.position).size()) << 2;
    };
    std::vector<std::pair<std::size_t, std::size_t>> aFaire{{0, cles.size()}};
    while (!aFaire.empty()) {
        const auto [debut, fin] = aFaire.back();
        aFaire.pop_back();
        std::sort(cles.begin() + debut, cles.begin() + fin, parPrefixe);
        for (std::size_t a = debut, b; a < fin; a = b) {
            for (b = a + 1; b < fin && cles[b].prefixe == cles[a].prefixe; ++b) {
            }
            if (b - a < 2) continue;
            if (std::all_of(cles.begin() + a, cles.begin() + b, fini)) {
                // Equal texts (or a NUL against the end): the full comparison settles them.
                std::sort(cles.begin() + a, cles.begin() + b,
                          [&textes](const Cle& x, const Cle& y) {
                              const int c =
                                  comparerSansCasse(textes.at(x.position), textes.at(y.position));
                              return c != 0 ? c < 0 : x.position < y.position;
                          });
                continue;
            }
            for (std::size_t k = a; k < b; ++k)
                cles[k].prefixe = prefixeSansCasse(textes.at(cles[k].position), cles[k].curseur);
            aFaire.emplace_back(a, b);
        }
    }
}

std::vector<quint32> ordonner(const QStringList& textes)
{
    std::vector<Cle> cles(std::size_t(textes.size()));
    for (std::size_t i = 0; i < cles.size(); ++i) {
        Cle& c = cles[i];
        c.position = quint32(i);
        c.curseur = 0;
        c.prefixe = prefixeSansCasse(textes.at(qsizetype(i)), c.curseur);
    }
    ordonnerParTranches(cles, textes);
    std::vector<quint32> rangs(cles.size());
    for (std::size_t k = 0; k < cles.size(); ++k)
        rangs[cles[k].position] = quint32(k);
    return rangs;
}

RangsTexte::Retenue& retenueCourante()
{
    static RangsTexte::Retenue retenue;
    return retenue;
}

} // namespace

RangsTexte::Retenue RangsTexte::setRetenue(Retenue retenue)
{
    return std::exchange(retenueCourante(), std::move(retenue));
}

RangsTexte::RangsTexte() : m_futur(m_promesse.future())
{
    m_promesse.start();
}

std::shared_ptr<RangsTexte> RangsTexte::calculer(const QStringList& textes)
{
    auto r = std::make_shared<RangsTexte>();
    r->fixer(ordonner(textes));
    return r;
}

std::shared_ptr<RangsTexte> RangsTexte::enFond(QStringList textes)
{
    auto r = std::make_shared<RangsTexte>();
    // The thread owns its copy of the list and a share of the result: the
    // list's owner never waits for it to end.
    try {
        std::thread([r, textes, retenue = retenueCourante()] {
            if (retenue) retenue();
            r->fixer(ordonner(textes));
        }).detach();
    } catch (const std::system_error&) {
        r->fixer(ordonner(textes)); // no thread to be had
    }
    return r;
}

const std::vector<quint32>& RangsTexte::rangs()
{
    m_futur.waitForFinished();
    m_fixes.load(std::memory_order_acquire);
    return m_rangs;
}

void RangsTexte::fixer(std::vector<quint32> rangs)
{
    m_rangs = std::move(rangs);
    m_fixes.store(true, std::memory_order_release);
    m_promesse.finish();
}
