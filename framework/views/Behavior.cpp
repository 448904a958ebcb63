#include "framework/views/Behavior.h"

TBehavior::TBehavior(IdentifierType identifier) : fIdentifier(identifier) {}
