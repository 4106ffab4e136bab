// MarketListDrag: lets a person drag a market tab's list wherever its offers are touched. Each
// offer's background takes the touch below its buttons, and every touch area of an offer (its
// buttons too) hands the drag to the list's scroll view; a button pressed without moving still
// clicks, since the touch router drops a click only once the touch has travelled. A list whose
// scroll view is off (three offers or fewer) stays where it is.
//
// Example:
//   BuildOffers(grid);
//   MarketListDrag::LetDrag(grid);
#pragma once

namespace engine {
class Transform;
}

namespace MarketListDrag {
// LetDrag: the offers directly under `grid` as they stand now (an offer added later needs another
// call; offers already prepared are left as they are). Nothing for a null grid.
void LetDrag(engine::Transform* grid);
}  // namespace MarketListDrag
