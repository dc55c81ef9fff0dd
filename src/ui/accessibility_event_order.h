#pragma once

// Qt sends a text field's caret and selection events before its focus event (a field
// focused empty, a field emptied just before it takes the focus). A screen reader then
// moves onto the field silently on the caret event, and at the focus event finds itself
// already there and says nothing. Once installed, those events wait until the field's
// focus event has gone out, and follow it. The focus events of hidden controls, and a
// table's for its current cell while the table itself has not the focus, are not sent.
void order_focus_events();
