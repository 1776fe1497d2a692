#pragma once
#include <string>
#include <vector>

#include "coaching/BuildOrder.h"
#include "review/Review.h"

namespace tempora::review {

// Where the goals the player confirmed with F9 and the replay disagree, one
// sentence a goal, in the plan's order: a goal confirmed that the replay
// shows missed, "Gateway @10: confirmed with F9 at 00:45, but the replay
// shows no Gateway for it until 03:00" (the first one ordered beside the plan
// after the key) or "... up to 04:40" (the review's end, its `reviewedUntil`),
// and one confirmed well before the replay shows it ordered, "... but the
// replay shows it ordered at 02:30". A goal confirmed twice pairs with the
// plan's steps of that goal in turn.
std::vector<std::string> ConfirmationDisagreements(const BuildOrder& confirmations, const Review& review);

// The review's summary line with those sentences after it, "; " between.
void AddConfirmationDisagreements(Review& review, const BuildOrder& confirmations);

}  // namespace tempora::review
