"My Schedule"
 2 
"New Client"
""
"07/15/2003 09:30"
"Jones, Mary"
"Paid"
"07/15/2003 14:00"
