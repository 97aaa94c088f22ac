/*
 * Builds one line of text from the count and the first description, and gives it to the builder
 * only when something was counted.
 */
#include "PassedOver.h"

#include "GraphBuilder.h"

std::string PassedOver::warning(const std::string& tail) const {
  if (_count == 0) return std::string();
  return std::to_string(_count) + " " + (_count == 1 ? _one : _many) + " " + _after + ", the first " + _first + tail;
}

void PassedOver::warn(GraphBuilder& builder, const std::string& tail) const {
  if (_count > 0) builder.warn(warning(tail));
}
