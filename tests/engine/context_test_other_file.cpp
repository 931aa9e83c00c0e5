// A second file with a private type of the same name as context_test.cpp's: the application
// context must keep the two apart.
#include "engine/objects/context.h"

namespace engine::testing {
namespace {
struct Holder {
    int value = 0;
};
}  // namespace

int& OtherFilesHolderValue(Context& context) {
    return context.Get<Holder>().value;
}

}  // namespace engine::testing
