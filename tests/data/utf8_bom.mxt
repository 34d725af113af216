"Café Clients"
 1 
"Zoë"
""
"07/15/2003 09:30"
