/*
 * Maps a word to its statistic by a linear search of a small fixed table, comparing contents
 * exactly, so callers lower-case the text first.
 */
#include "analytics/attribution/ParseHelper.h"

namespace Quorvex::UserAttribution::Parse {

bool ParseHelper::IsOperation(const std::string& text, Attributes::AttributeOperation& operation) {
  using Attributes::AttributeOperation;
  struct Word {
    const char* text;
    AttributeOperation operation;
  };
  static constexpr Word kWords[] = {{"min", AttributeOperation::Min},
                                    {"max", AttributeOperation::Max},
                                    {"avg", AttributeOperation::Avg},
                                    {"sum", AttributeOperation::Sum},
                                    {"count", AttributeOperation::Count}};
  for (const Word& w : kWords)
    if (text == w.text) {
      operation = w.operation;
      return true;
    }
  // The output is written on a miss too, so a caller's earlier value does not survive a failed
  // match.
  operation = AttributeOperation::Get;
  return false;
}

}  // namespace Quorvex::UserAttribution::Parse
