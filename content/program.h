#pragma once
// Which program reads the content: the formats are shared, but the bar reads less of a lesson and
// chooses recordings by rules of its own.
namespace content {

enum class Program { Trainer, Bar };

}  // namespace content
