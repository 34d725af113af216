"CafÃ© Clients"
 2 
"Renée"
"Paid â‚¬ 40"
"07/15/2003 09:30"
"ZoÃ«"
"Paid € 40, “thanks”"
"07/15/2003 10:00"
