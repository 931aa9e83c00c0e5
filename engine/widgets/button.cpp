#include "engine/widgets/button.h"

namespace engine {

bool Button::Click() {
    if (!IsClickable()) return false;
    onClick.Invoke();
    return true;
}

}  // namespace engine
