/*
 * Hands the answer to a watch it owns; moves and destructor are defaulted here, where TModalWatch
 * is a complete type.
 */
#include "ModalAnswerer.h"

#include "ModalWatch.h"

TModalAnswerer::TModalAnswerer(std::function<bool(QWidget*)> answer)
    : FWatch(std::make_unique<TModalWatch>(std::move(answer)))
{
}

TModalAnswerer::TModalAnswerer(TModalAnswerer&&) noexcept = default;
TModalAnswerer& TModalAnswerer::operator=(TModalAnswerer&&) noexcept = default;
TModalAnswerer::~TModalAnswerer() = default;

bool TModalAnswerer::Done() const
{
    // A moved-from answerer has no watch and reports false.
    return FWatch && FWatch->Done();
}
