#include "tour/Tour.h"

namespace morqi {
namespace {

void stagesOfLife(Tour& tour) {
    tour.start(egg());
    tour.shot("egg");
    tour.start(baby().points(340));
    tour.shot("baby");
    tour.start(adult().hunger(90).points(12'480));
    tour.shot("adult");
}

const Journey mainScreen{"main", stagesOfLife};

} // namespace
} // namespace morqi
