// MonsterGuideMark: what a monster asks of the guide's marks on its body (the aim mark, body
// child 7, and the swipe tip, body child 8), whose components live with the guide's volumes:
// close the mark when the monster attacks, dies or is reset, and arm a tip again for its next
// showing. The monster finds the mark by this interface on the child's object.
//
// Example:
//   if (auto* mark = child->gameObject()->GetComponent<MonsterGuideMark>()) mark->CloseMark();
#pragma once

class MonsterGuideMark {
 public:
  virtual ~MonsterGuideMark() = default;
  // CloseMark: hide what the mark shows and give back what it took (a tip's slowed time).
  virtual void CloseMark() = 0;
  // RearmMark: the mark acts again on the heroine's next entry.
  virtual void RearmMark() {}
};
