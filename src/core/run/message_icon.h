// The icon of a message a front end shows: the run's messages and the update check's share it.
#pragma once

enum class MessageIcon { Information, Exclamation, Critical, Question };
