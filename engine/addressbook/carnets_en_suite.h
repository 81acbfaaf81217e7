/*
 * Chains several address books as one: each book's contacts reach the visitor in the vector's
 * order, and a false from the visitor ends the whole walk.
 */
#pragma once
// Several address books read one after the other, as one.
#include "engine/types/contact.h"

#include <memory>
#include <vector>

class CarnetsEnSuite final : public CarnetAdresses
{
public:
    explicit CarnetsEnSuite(std::vector<std::shared_ptr<const CarnetAdresses>> carnets)
        : m_carnets(std::move(carnets))
    {
    }

    void parcourirContacts(const std::function<bool(const Contact&)>& visiter) const override
    {
        bool suite = true;
        for (const auto& carnet : m_carnets) {
            // `suite` keeps the visitor's last answer, so a stop inside one book also skips the
            // books after it.
            carnet->parcourirContacts([&](const Contact& c) { return suite = visiter(c); });
            if (!suite) return;
        }
    }

private:
    std::vector<std::shared_ptr<const CarnetAdresses>> m_carnets;
};
