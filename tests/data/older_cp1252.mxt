"Café Clients"
3
"Renée"
"Paid € 40"
"7/5/2003 9:30"
"5"ruler"
"after the ruler"
"07/05/2003 10:00"
   "Spaces first"
unquoted note
"07/06/2003 11:15"
